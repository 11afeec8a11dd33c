# The GUI test with the stand-in library loads it, and its default scenario, from the program folder.
add_custom_target(VoTestLibs_ProjectsTavikProfileManager DEPENDS VoAppLib VoResources)
