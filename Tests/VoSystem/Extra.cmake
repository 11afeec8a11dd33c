# A small shared library for the dynamic-library tests, put beside the test programs (their
# program folder) so a bare name finds it.
add_library(VoTestLibrary MODULE ${CMAKE_CURRENT_LIST_DIR}/Libs/VoTestLibrary.cpp)
set_target_properties(VoTestLibrary PROPERTIES PREFIX "" SUFFIX ".so"
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_custom_target(VoTestLibs_VoSystem DEPENDS VoTestLibrary)
