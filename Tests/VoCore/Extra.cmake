# Application libraries for the binding's tests, built beside the test programs (their program
# folder), each exporting a different subset of the six entry points.
add_custom_target(VoTestLibs_VoCore)
set(vo_testlib_variants
    "VoTestCallAppOnly\;"
    "VoTestNoSetUI\;VO_EXPORT_INIT VO_EXPORT_CALLUI"
    "VoTestFullApp\;VO_EXPORT_INIT VO_EXPORT_CALLUI VO_EXPORT_SETUI VO_EXPORT_SETAPP")
foreach(variant IN LISTS vo_testlib_variants)
  list(GET variant 0 lib)
  list(GET variant 1 defs)
  separate_arguments(defs)
  add_library(${lib} SHARED ${dir}/TestLibs/VoTestAppLib.cpp)
  set_target_properties(${lib} PROPERTIES PREFIX "" SUFFIX ".so"
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${lib} PRIVATE ${CMAKE_SOURCE_DIR}/Source/VoCore)
  target_compile_definitions(${lib} PRIVATE ${defs})
  add_dependencies(VoTestLibs_VoCore ${lib})
endforeach()
