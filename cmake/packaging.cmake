# SPDX-License-Identifier: GPL-3.0-or-later
#
# What `make install` puts where, and the Debian package CPack makes of it.
# Included from the top CMakeLists.txt after the program targets exist.
#
# A further program goes into the same package: add its target to
# VARNO_PROGRAMS and its manual page to VARNO_MAN_PAGES; dpkg-shlibdeps finds
# the libraries it links.

include(GNUInstallDirs)

set(VARNO_PACKAGE_ID org.varno.varno)
set(VARNO_MAINTAINER "Varno developers <varno-devel@users.noreply.example.org>")
set(VARNO_PROGRAMS varno)
set(VARNO_MAN_PAGES ${PROJECT_SOURCE_DIR}/data/varno.1)
if(TARGET varno-record)
  list(APPEND VARNO_PROGRAMS varno-record)
  list(APPEND VARNO_MAN_PAGES ${PROJECT_SOURCE_DIR}/tools/record/varno-record.1)
endif()

install(TARGETS ${VARNO_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Menu entry, metadata and icon, all under the one reverse-DNS id; the entry
# and the metadata in every language, as cmake/languages.cmake writes them.
install(FILES ${VARNO_IDENTITY_DIR}/${VARNO_PACKAGE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VARNO_IDENTITY_DIR}/${VARNO_PACKAGE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${VARNO_PACKAGE_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The PNG icons are drawn by the same code as the window's icon
# (export_icons, made in tools/).
set(VARNO_ICON_SIZES 16 32 48 64 128 256)
set(VARNO_ICON_FILES)
foreach(size IN LISTS VARNO_ICON_SIZES)
  list(APPEND VARNO_ICON_FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/varno-${size}.png)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/varno-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VARNO_PACKAGE_ID}.png)
endforeach()
add_custom_command(OUTPUT ${VARNO_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons
  COMMAND export_icons ${CMAKE_CURRENT_BINARY_DIR}/icons ${VARNO_ICON_SIZES}
  DEPENDS export_icons VERBATIM)
add_custom_target(icons ALL DEPENDS ${VARNO_ICON_FILES})

# Manual pages and the changelog go in gzipped at the highest level and
# without a name or time stamp, so that the package is reproducible.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(VARNO_GZIPPED_DOCS)
foreach(page IN LISTS VARNO_MAN_PAGES)
  get_filename_component(name ${page} NAME)
  string(REGEX MATCH "[0-9]$" section ${name})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/man/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND ${GZIP_PROGRAM} -9nc ${page} > ${out}
    DEPENDS ${page})
  list(APPEND VARNO_GZIPPED_DOCS ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
set(out ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${out}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/doc
  COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/data/changelog > ${out}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog)
list(APPEND VARNO_GZIPPED_DOCS ${out})
add_custom_target(gzipped_docs ALL DEPENDS ${VARNO_GZIPPED_DOCS})
install(FILES ${out} data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varno)
set(CPACK_PACKAGE_VENDOR "Varno")
set(CPACK_PACKAGE_CONTACT "${VARNO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program that shows how sorting algorithms work")
# CPack puts the summary above this and indents each line by one space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Fifteen classic sorting algorithms run on 26 bars that light up when read
and glide when they change places, beside the procedure text with the
executing line, breakpoints, single stepping, a variable watch and counters
of comparisons and exchanges. The interface is in Russian.
.
The recorder varno-record renders any run of the window to an MP4, WebM or
GIF file for lessons, faster than real time.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fonts: Liberation, else DejaVu; both carry Cyrillic. On a
# Wayland session Qt runs natively only with its Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The binaries are stripped. No -dbgsym package: CPack 3.25 writes its
# staging path into that package's md5sums and gives it no copyright, which
# lintian rejects. The unstripped binary in the build tree carries the same
# build ID and serves as the symbol file.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
