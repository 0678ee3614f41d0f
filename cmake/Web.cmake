# The browser build: the same engine, game and host libraries compiled to WebAssembly with
# Debian's emscripten, linked against SDL2, SDL2_mixer, SDL2_ttf, freetype, zlib, tinyxml2 and
# stb built for the browser from Debian's own sources (web/toolchain.sh, PUPCARE_WEB_PREFIX).
#
#   source web/toolchain.sh && pupcare_web_toolchain
#   emcmake cmake -S . -B build-web -DPUPCARE_WEB_PREFIX=$PUPCARE_WEB_PREFIX && cmake --build build-web
#
# The result is build-web/site/: the page, its script, the service worker, the web app
# manifest and icons, pupcare.js + pupcare.wasm and pupcare.data (every resource, loaded
# into the browser's memory before the game starts) — the whole site, ready for any static host.
#
# Libraries are named by their full paths: this emscripten turns -lSDL2 and the like into
# requests for its own ports, which would be downloaded.

set(PUPCARE_WEB_PREFIX "$ENV{PUPCARE_WEB_PREFIX}" CACHE PATH
    "Where web/toolchain.sh installed the libraries built for the browser")
if(NOT PUPCARE_WEB_PREFIX OR NOT EXISTS "${PUPCARE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "The browser's libraries are missing: run `source web/toolchain.sh && "
                      "pupcare_web_toolchain` and pass -DPUPCARE_WEB_PREFIX=$PUPCARE_WEB_PREFIX")
endif()

# No test or benchmark program runs in a browser; the browser tests drive the site (tests/web/).
set(PUPCARE_TESTS OFF)
set(PUPCARE_BENCH OFF)

function(pupcare_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set(libs)
  foreach(name IN LISTS ARGN)
    list(APPEND libs "${PUPCARE_WEB_PREFIX}/lib/lib${name}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
                        INTERFACE_INCLUDE_DIRECTORIES "${PUPCARE_WEB_PREFIX}/include")
endfunction()

# The same target names the desktop build finds through pkg-config and CMake's modules.
pupcare_web_library(PkgConfig::SDL2 SDL2_ttf freetype z SDL2_mixer SDL2)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${PUPCARE_WEB_PREFIX}/include/SDL2")
pupcare_web_library(ZLIB::ZLIB z)
pupcare_web_library(tinyxml2::tinyxml2 tinyxml2)
pupcare_web_library(PkgConfig::FONTCONFIG)  # none in a browser: engine/sdl/web/SystemFonts.cpp
set(STB_LIBRARY "${PUPCARE_WEB_PREFIX}/lib/libstb.a")
include_directories(BEFORE SYSTEM "${PUPCARE_WEB_PREFIX}/include")

# What the host's sources would be told at install time; the browser loads its resources from
# the preloaded folder /resources instead (--resources, given by the page).
set(PUPCARE_RESOURCES_FROM_PROGRAM "resources")
configure_file(host/ProgramInfo.h.in ${CMAKE_BINARY_DIR}/generated/host/ProgramInfo.h @ONLY)

# A source with a namesake in a web/ folder beside it is replaced by that one in the browser
# build (engine/sdl/web/SystemFonts.cpp for engine/sdl/SystemFonts.cpp).
function(pupcare_web_sources var)
  set(result)
  foreach(source IN LISTS ${var})
    get_filename_component(dir "${source}" DIRECTORY)
    get_filename_component(name "${source}" NAME)
    if(EXISTS "${dir}/web/${name}")
      list(APPEND result "${dir}/web/${name}")
    else()
      list(APPEND result "${source}")
    endif()
  endforeach()
  set(${var} "${result}" PARENT_SCOPE)
endfunction()

# ---- the program and the site ---------------------------------------------------------------
function(pupcare_add_web_site)
  set(site "${CMAKE_BINARY_DIR}/site")
  file(GLOB web_host_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/web/*.cpp)
  # Namesakes of host/ sources are already in the host library (pupcare_web_sources).
  foreach(source IN LISTS web_host_sources)
    get_filename_component(name "${source}" NAME)
    if(EXISTS "${CMAKE_SOURCE_DIR}/host/${name}")
      list(REMOVE_ITEM web_host_sources "${source}")
    endif()
  endforeach()
  add_executable(pupcare ${web_host_sources})
  target_compile_options(pupcare PRIVATE ${PUPCARE_WARNINGS})
  target_link_libraries(pupcare PRIVATE host PkgConfig::SDL2 ${STB_LIBRARY})
  set_target_properties(pupcare PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site}" SUFFIX ".js")

  # Every resource but the desktop icons, preloaded into /resources before main runs.
  file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
  target_link_options(pupcare PRIVATE
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/resources"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/resources/pupcare_icon_*"
    -sENVIRONMENT=web
    # 32 MiB holds a whole session (measured with bench/web_start.py: the scripted spa and
    # treatment fit in 16 MiB, the home screen played live in 24 MiB); it grows if ever needed.
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
    # SDL's audio calls two helpers of emscripten's own library that are left out by default.
    --js-library ${CMAKE_SOURCE_DIR}/web/sdl-helpers.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=pupcare_sdl_helpers
    -sEXIT_RUNTIME=0)
  set_property(TARGET pupcare APPEND PROPERTY LINK_DEPENDS "${resources};${CMAKE_SOURCE_DIR}/web/sdl-helpers.js")

  # The page, its script, the service worker and the manifest around the program; the
  # worker's cache is named after the site's contents, so a new build replaces an old copy.
  file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/site/* ${CMAKE_SOURCE_DIR}/demo/*.txt)
  add_custom_command(OUTPUT "${site}/sw.js"
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DPAGE_DIR=${CMAKE_SOURCE_DIR}/web/site
            -DRESOURCES=${CMAKE_SOURCE_DIR}/resources -DDEMO=${CMAKE_SOURCE_DIR}/demo
            -P ${CMAKE_SOURCE_DIR}/web/make-site.cmake
    DEPENDS pupcare $<TARGET_FILE:pupcare> ${page_files} ${CMAKE_SOURCE_DIR}/web/make-site.cmake
    COMMENT "Assembling the site in ${site}"
    VERBATIM)
  add_custom_target(pupcare_site ALL DEPENDS "${site}/sw.js")
endfunction()
