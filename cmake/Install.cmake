# Installing Pup Care like a desktop application: where the program finds its resources,
# the install layout (GNU directories), the Debian package (CPack) and the tests of all three.
#
#   <prefix>/bin/pupcare
#   <prefix>/share/pupcare/                          pictures, sounds, particles, font
#   <prefix>/share/applications/com.pupcare.game.desktop
#   <prefix>/share/metainfo/com.pupcare.game.metainfo.xml
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/pupcare.png

include(GNUInstallDirs)

# The installed program finds its resources relative to its own folder, so a moved tree still
# works: the path from bin/ to share/pupcare/ is the only thing compiled in.
set(PUPCARE_INSTALL_RESOURCE_DIR "${CMAKE_INSTALL_DATADIR}/pupcare")
file(RELATIVE_PATH PUPCARE_RESOURCES_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/pupcare")
configure_file(host/ProgramInfo.h.in ${CMAKE_BINARY_DIR}/generated/host/ProgramInfo.h @ONLY)

# In the build folder a note beside the program names the source tree's resources, relative to
# the build folder, so moving source and build folder together keeps working too.
file(RELATIVE_PATH _pupcare_resources_from_build "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}/resources")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/pupcare-resources" CONTENT "${_pupcare_resources_from_build}\n")

# The app's store page stands as its homepage; the screenshots (packaging/screenshots/, taken by
# packaging/make-screenshots.sh) must be published under a web address for software centres.
set(PUPCARE_HOMEPAGE "https://${PUPCARE_STORE_WEB_HOST}/store/apps/details?id=${PUPCARE_APP_PACKAGE_ID}")
set(PUPCARE_SCREENSHOT_BASE_URL "https://pupcare.example/screenshots" CACHE STRING
    "Web address where the files of packaging/screenshots/ are published")
set(PUPCARE_PACKAGE_MAINTAINER "Pup Care Studio <packages@pupcare.example>" CACHE STRING
    "Maintainer line of the Debian package")
include(cmake/Metainfo.cmake)
pupcare_write_metainfo(${CMAKE_SOURCE_DIR}/packaging/com.pupcare.game.metainfo.xml.in
                       ${CMAKE_BINARY_DIR}/packaging/com.pupcare.game.metainfo.xml)

install(TARGETS pupcare RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The icon pictures live beside the game's pictures (the asset pipeline makes them) but belong
# to the icon theme only.
install(DIRECTORY resources/ DESTINATION ${PUPCARE_INSTALL_RESOURCE_DIR} PATTERN "pupcare_icon_*" EXCLUDE)
install(FILES packaging/com.pupcare.game.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/com.pupcare.game.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
file(GLOB _pupcare_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/pupcare_icon_*.png)
foreach(icon IN LISTS _pupcare_icons)
  string(REGEX REPLACE ".*pupcare_icon_([0-9]+)\\.png$" "\\1" size "${icon}")
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME pupcare.png)
endforeach()

# ---- the Debian package: cpack -G DEB in a build folder -----------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pupcare)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${PUPCARE_DEVELOPER_ID}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "The child looks after a puppy through short activities: a doctor's check-up with ear
cleaning and medicine making, a spa bath, feeding and dressing up. Everything is
played with a mouse or a finger; buttons speak through pictures, not words.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PUPCARE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PUPCARE_HOMEPAGE}")
# Runtime dependencies from the libraries the program really links (dpkg-shlibdeps): the SDL2
# libraries, fontconfig and the few others, never a -dev package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# ---- tests: the metadata validates, an installed tree moves, the package installs and plays ---
if(PUPCARE_TESTS)
  enable_testing()
  add_test(NAME Packaging.MetadataValidates
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/metadata.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  add_test(NAME Packaging.MetainfoKeepsSettingsAsText
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/metainfo-test
                   -P ${CMAKE_SOURCE_DIR}/tests/cmake/MetainfoTest.cmake)
  add_test(NAME Packaging.InstalledTreeMovesAndPlays
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/moved_install.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
                   ${PROJECT_VERSION})
  add_test(NAME Packaging.DebianPackageInstallsAndPlays
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/debian_package.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
                   ${PROJECT_VERSION})
  set_tests_properties(Packaging.DebianPackageInstallsAndPlays PROPERTIES TIMEOUT 1800)
endif()
