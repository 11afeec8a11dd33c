# The stand-in's classes, built once more as a static library for the unit tests (the shared
# libraries export only their six entry points). The tests also load the shared libraries.
file(GLOB vo_standin_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Source/AppLib/*.cpp)
list(FILTER vo_standin_sources EXCLUDE REGEX "VoAppLibExports\\.cpp$")
add_library(VoStandInForTests STATIC ${vo_standin_sources})
target_include_directories(VoStandInForTests PUBLIC ${CMAKE_SOURCE_DIR}/Source/AppLib)
target_link_libraries(VoStandInForTests PUBLIC VoCore PkgConfig::LCMS2)
# The tests load the shared libraries from the program folder, with its default scenario.
add_custom_target(VoTestLibs_AppLib DEPENDS VoAppLib ForvaApp VoResources)
# The test program is made after this file is read.
cmake_language(DEFER CALL target_link_libraries AppLibTests PRIVATE VoStandInForTests)
