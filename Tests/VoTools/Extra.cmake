# Plug-ins for the module-manager tests, in their own folder beside the test programs.
add_library(VoThrowingPlugin MODULE ${CMAKE_CURRENT_LIST_DIR}/Plugins/VoThrowingPlugin.cpp)
foreach(plugin VoTestPluginA VoTestPluginB)
  add_library(${plugin} MODULE ${CMAKE_CURRENT_LIST_DIR}/Plugins/VoTestPlugin.cpp)
endforeach()
foreach(plugin VoTestPluginA VoTestPluginB VoThrowingPlugin)
  set_target_properties(${plugin} PROPERTIES PREFIX "" SUFFIX ".so"
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/plugins)
  target_include_directories(${plugin} PRIVATE ${CMAKE_SOURCE_DIR}/Source/VoTools)
endforeach()
target_compile_definitions(VoTestPluginB PRIVATE VO_PLUGIN_B)
add_custom_target(VoTestLibs_VoTools DEPENDS VoTestPluginA VoTestPluginB VoThrowingPlugin)
