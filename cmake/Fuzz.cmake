# Fuzz harnesses: clang's libFuzzer with the address and undefined-behaviour
# sanitizers, in a build folder of their own (scripts/fuzz.sh makes it):
#   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DPUPCARE_FUZZ=ON -DPUPCARE_SANITIZE=ON
# Each harness is fuzz/<Name>Fuzz.cpp, built as fuzz_<name> (lower case).

option(PUPCARE_FUZZ "Build the fuzz harnesses (needs clang)" OFF)

if(PUPCARE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PUPCARE_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for the fuzzer in every library the harnesses reach.
  foreach(library engine engine_sdl game host)
    get_target_property(kind ${library} TYPE)
    if(NOT kind STREQUAL "INTERFACE_LIBRARY")
      target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
  file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*Fuzz.cpp)
  foreach(source IN LISTS FUZZ_SOURCES)
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "Fuzz$" "" name ${name})
    string(TOLOWER ${name} name)
    add_executable(fuzz_${name} ${source})
    target_compile_options(fuzz_${name} PRIVATE ${PUPCARE_WARNINGS} -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE host)
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  endforeach()
endif()

# The test command builds the harnesses (in build-fuzz/, with clang) and runs
# each on its kept corpus plus a few seconds of fuzzing.
if(PUPCARE_TESTS AND NOT PUPCARE_FUZZ)
  add_test(NAME Fuzz.Build COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/fuzz.sh --build)
  set_tests_properties(Fuzz.Build PROPERTIES FIXTURES_SETUP fuzz_harnesses TIMEOUT 2400)
  file(GLOB FUZZ_CORPORA LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/fuzz/corpus/*)
  foreach(corpus IN LISTS FUZZ_CORPORA)
    get_filename_component(target ${corpus} NAME)
    add_test(NAME Fuzz.${target} COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/fuzz.sh --short --no-build ${target})
    set_tests_properties(Fuzz.${target} PROPERTIES FIXTURES_REQUIRED fuzz_harnesses TIMEOUT 600)
  endforeach()
endif()
