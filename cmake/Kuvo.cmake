# kuvo_library(NAME DIR [DEPS ...]): a static library of every .cpp under DIR
# (not recursing into sub-folders that have a CMakeLists.txt of their own).
function(kuvo_library name dir)
  # The platform layer's libraries are gathered for the app library to link.
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/platform/" in_platform)
  if(in_platform EQUAL 0)
    set_property(GLOBAL APPEND PROPERTY KUVO_PLATFORM_LIBRARIES ${name})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# kuvo_tests(NAME DIR [LIBS ...]): one test binary of every *_test.cpp under DIR.
function(kuvo_tests name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/*_fixture.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KUVO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
