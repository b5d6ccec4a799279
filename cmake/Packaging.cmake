# The Debian package, made by scripts/package.sh with CPack's DEB generator from a Release build:
# what `cmake --install` puts under /usr, plus the files only a package carries, its copyright
# and changelog under /usr/share/doc/lintaro. Depends is computed by dpkg-shlibdeps from the
# libraries the program links, never written by hand.
set(LINTARO_PACKAGE_MAINTAINER "The Lintaro developers <maintainers@lintaro.org>"
    CACHE STRING "The Maintainer field of the Debian package: name <address>")

set(package_doc ${CMAKE_BINARY_DIR}/package-doc)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright ${package_doc}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.Debian.in
               ${package_doc}/changelog.Debian @ONLY)
find_program(LINTARO_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${package_doc}/changelog.Debian.gz
  COMMAND ${LINTARO_GZIP} -9 -n -f -k ${package_doc}/changelog.Debian
  DEPENDS ${package_doc}/changelog.Debian
  COMMENT "Compressing the package's changelog"
  VERBATIM)
add_custom_target(lintaro_package_doc ALL DEPENDS ${package_doc}/changelog.Debian.gz)
install(FILES ${package_doc}/copyright ${package_doc}/changelog.Debian.gz
        DESTINATION share/doc/lintaro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lintaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lintaro developers")
set(CPACK_PACKAGE_CONTACT ${LINTARO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for frame-based MicroDVD subtitle files")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Lintaro is a desktop editor for people who fix the timing of subtitles in
the frame-based MicroDVD format (*.sub) or translate them. It loads a file
into a read-only source list and re-times it into an editable destination
list: by an offset in frames or seconds, by a linear multiplier, or from one
framerate to another.

Each subtitle can then be edited and translated beside the original, its
lines broken anew at a movable ruler, its text found and replaced and its
spelling checked with the system's Hunspell dictionaries; either list can be
printed, and the result is saved as a new file. The bytes of the subtitle
texts are kept unchanged, whatever the file's code page.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LINTARO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us | hunspell-dictionary, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
