# The unit tests use the stand-in's classes directly (the shared libraries export only their six
# entry points) and also load the shared libraries from the program folder, with its default
# scenario.
add_custom_target(VoTestLibs_AppLib DEPENDS VoAppLib ForvaApp VoResources)
# The test program is made after this file is read.
cmake_language(DEFER CALL target_link_libraries AppLibTests PRIVATE VoStandInObjects)
