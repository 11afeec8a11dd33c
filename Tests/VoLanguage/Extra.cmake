# The language tests read the program's language files and scramble one with VoScramble.
add_custom_target(VoTestLibs_VoLanguage)
add_dependencies(VoTestLibs_VoLanguage VoResources)
if(TARGET VoScramble)
  add_dependencies(VoTestLibs_VoLanguage VoScramble)
endif()
