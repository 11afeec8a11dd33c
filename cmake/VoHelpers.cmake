# Shared build helpers. Folders are globbed so that adding a source or test file needs no
# edit to any CMakeLists.txt.

# vo_glob_sources(<out-var> <dir>...) collects *.cpp and *.c directly inside the given folders.
function(vo_glob_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# wxWidgets is looked up once, only by the targets that need it.
macro(vo_find_wx)
  if(NOT VO_WX_FOUND)
    find_package(wxWidgets 3.2 REQUIRED COMPONENTS gl net html adv core base)
    find_package(OpenGL REQUIRED)
    set(VO_WX_FOUND TRUE)
  endif()
endmacro()

# vo_use_wx(<target>) adds wxWidgets, OpenGL and GLU to a target, with the wx headers precompiled.
function(vo_use_wx target)
  vo_find_wx()
  target_include_directories(${target} SYSTEM PUBLIC ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} PUBLIC ${wxWidgets_DEFINITIONS})
  target_compile_options(${target} PUBLIC ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${target} PUBLIC ${wxWidgets_LIBRARIES} OpenGL::GL OpenGL::GLU)
endfunction()

# The first target that precompiles the wx headers owns the precompiled header; every later one
# of the same kind reuses it (they share the compiler flags), so each GUI test program builds
# fast. Executables and libraries differ in -fPIE / -fPIC, test code in its optimisation, and so
# keep one owner each.
function(vo_precompile_wx target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(kind VO_WX_PCH_OWNER_EXE)
  else()
    set(kind VO_WX_PCH_OWNER_LIB)
  endif()
  get_target_property(test ${target} VO_TEST_CODE)
  if(test)
    string(APPEND kind _TEST)
  endif()
  get_property(owner GLOBAL PROPERTY ${kind})
  if(owner AND TARGET ${owner})
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/VoWxPch.h)
    set_property(GLOBAL PROPERTY ${kind} ${target})
  endif()
endfunction()
