# Real pointer and key events on a private X server, for the tests that drive the program as a
# user's hands do; every case's deadline, kept by every wait of the harness.
find_package(X11 REQUIRED)
if(NOT X11_XTest_FOUND)
  message(FATAL_ERROR "The XTest library is missing (Debian: libxtst-dev; ./scripts/setup installs it)")
endif()
add_library(VoEndToEndHarness STATIC ${CMAKE_CURRENT_LIST_DIR}/VoXInput.cpp ${CMAKE_CURRENT_LIST_DIR}/VoCaseWatch.cpp)
target_include_directories(VoEndToEndHarness PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(VoEndToEndHarness PUBLIC X11::X11 X11::Xtst GTest::gtest)
vo_test_common(VoEndToEndHarness)
