# The partner plug-in the OEM edition's menus call, in its own folder beside the test programs.
add_library(VoPartnerPlugin MODULE ${CMAKE_CURRENT_LIST_DIR}/Plugins/VoPartnerPlugin.cpp)
set_target_properties(VoPartnerPlugin PROPERTIES PREFIX "" SUFFIX ".so"
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/plugins)
target_include_directories(VoPartnerPlugin PRIVATE ${CMAKE_SOURCE_DIR}/Source/VoTools)
add_custom_target(VoTestLibs_ProjectsTavik DEPENDS VoPartnerPlugin)
