# Real pointer and key events on a private X server, for the tests that drive the program as a
# user's hands do.
find_package(X11 REQUIRED)
if(NOT X11_XTest_FOUND)
  message(FATAL_ERROR "The XTest library is missing (Debian: libxtst-dev; ./scripts/setup installs it)")
endif()
add_library(VoXInput STATIC ${CMAKE_CURRENT_LIST_DIR}/VoXInput.cpp)
target_include_directories(VoXInput PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(VoXInput PUBLIC X11::X11 X11::Xtst)
vo_test_common(VoXInput)
