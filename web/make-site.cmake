# Assembles the site beside the program (pupcare.js, pupcare.wasm, pupcare.data, already in
# SITE): the page's files from PAGE_DIR, the icons from RESOURCES, the demo scripts from DEMO
# (for index.html?script=demo/…), and the service worker with the list of files to keep
# offline and a cache name made from their contents.
#
#   cmake -DSITE=… -DPAGE_DIR=… -DRESOURCES=… -DDEMO=… -P make-site.cmake

foreach(name IN ITEMS index.html pupcare-page.js pupcare-page.css manifest.webmanifest)
  configure_file("${PAGE_DIR}/${name}" "${SITE}/${name}" COPYONLY)
endforeach()
configure_file("${RESOURCES}/pupcare_icon_256.png" "${SITE}/icon-256.png" COPYONLY)
configure_file("${RESOURCES}/pupcare_icon_512.png" "${SITE}/icon-512.png" COPYONLY)
file(GLOB demos "${DEMO}/*.txt")
file(MAKE_DIRECTORY "${SITE}/demo")
foreach(demo IN LISTS demos)
  get_filename_component(name "${demo}" NAME)
  configure_file("${demo}" "${SITE}/demo/${name}" COPYONLY)
endforeach()

set(offline index.html pupcare-page.js pupcare-page.css manifest.webmanifest icon-256.png icon-512.png
    pupcare.js pupcare.wasm pupcare.data)
set(contents "")
set(SITE_FILES "\"./\"")
foreach(name IN LISTS offline)
  if(NOT EXISTS "${SITE}/${name}")
    message(FATAL_ERROR "the site lacks ${name}")
  endif()
  file(SHA256 "${SITE}/${name}" hash)
  string(APPEND contents "${name} ${hash}\n")
  string(APPEND SITE_FILES ", \"${name}\"")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING "${SITE_VERSION}" 0 16 SITE_VERSION)
configure_file("${PAGE_DIR}/sw.js" "${SITE}/sw.js" @ONLY)
