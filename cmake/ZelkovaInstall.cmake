# `cmake --install` of the kit as a CMake package. The prefix gets:
#   include/zelkova/{vcl,kit}/...        the headers, included as "vcl/..." and "kit/..."
#   lib/                                 the static libraries
#   lib/cmake/Zelkova/                   ZelkovaConfig.cmake (targets Zelkova::vcl and Zelkova::kit, the
#                                        program helpers of ZelkovaProgram.cmake), its version file
#   share/zelkova/styles/                the style files, for zk_add_styles
#   share/zelkova/resources/             the icon, the toggle switch's masks and the icon font with
#                                        its licence, for zk_add_program, zk_add_switch_masks and
#                                        zk_add_icon_font
# A program outside the tree then does find_package(Zelkova CONFIG REQUIRED) and links Zelkova::kit.

include_guard(GLOBAL)
include(CMakePackageConfigHelpers)

set(ZK_INSTALL_CMAKEDIR lib/cmake/Zelkova)

install(TARGETS vcl zelkova EXPORT ZelkovaTargets ARCHIVE DESTINATION lib)
install(EXPORT ZelkovaTargets NAMESPACE Zelkova:: DESTINATION ${ZK_INSTALL_CMAKEDIR})

foreach(tree vcl kit)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${tree}/ DESTINATION include/zelkova/${tree}
          FILES_MATCHING PATTERN "*.h")
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/styles/ DESTINATION share/zelkova/styles
        FILES_MATCHING PATTERN "*.json" PATTERN "README.md")
install(FILES ${PROJECT_SOURCE_DIR}/kit/resources/zelkova.ico DESTINATION share/zelkova/resources)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/kit/resources/ DESTINATION share/zelkova/resources
        FILES_MATCHING PATTERN "switch_*.png")
# The icon font travels with the package (SIL Open Font License 1.1, whose text goes beside it), so
# that a consumer needs no font package of its own.
if(EXISTS "${ZK_FONTAWESOME_TTF}")
  install(FILES "${ZK_FONTAWESOME_TTF}" DESTINATION share/zelkova/resources)
  foreach(licence /usr/share/doc/fonts-font-awesome/copyright "${ZK_FONTAWESOME_LICENCE}")
    if(licence AND EXISTS "${licence}")
      install(FILES "${licence}" DESTINATION share/zelkova/resources RENAME fontawesome-LICENSE.txt)
      break()
    endif()
  endforeach()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/cmake/ZelkovaProgram.cmake ${PROJECT_SOURCE_DIR}/cmake/program.manifest.in
              ${PROJECT_SOURCE_DIR}/cmake/program.rc.in
        DESTINATION ${ZK_INSTALL_CMAKEDIR})

# The style parser is header-only and private to the library, but when it came as a CMake target
# the exported library names it, so the package must find it too.
if(TARGET nlohmann_json::nlohmann_json)
  set(ZK_PACKAGE_NEEDS_JSON TRUE)
else()
  set(ZK_PACKAGE_NEEDS_JSON FALSE)
endif()
set(ZK_STYLES_INSTALL_DIR share/zelkova/styles)
set(ZK_RESOURCES_INSTALL_DIR share/zelkova/resources)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ZelkovaConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/ZelkovaConfig.cmake INSTALL_DESTINATION ${ZK_INSTALL_CMAKEDIR}
  PATH_VARS ZK_STYLES_INSTALL_DIR ZK_RESOURCES_INSTALL_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/ZelkovaConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/ZelkovaConfig.cmake
              ${PROJECT_BINARY_DIR}/package/ZelkovaConfigVersion.cmake
        DESTINATION ${ZK_INSTALL_CMAKEDIR})
