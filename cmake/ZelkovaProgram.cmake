# Helpers for Zelkova's Windows executables.
#
#   zk_add_program(NAME <target> SOURCES <files...> [RC <file.rc>] [LIBS <libs...>])
#       A GUI program (WIN32 subsystem, entry point wWinMain) with the application manifest and icon
#       embedded. RC adds the program's own resource script (styles, fonts, images); it must not define
#       icon 1, MAINICON or manifest resource 1, which come from here.
#
#   zk_embed_manifest(<target>)
#       Embeds the same manifest and icon into any executable (test and benchmark executables need the
#       Windows 10 compatibility entry to see version 10.0) and links the system libraries.
#
#   zk_add_styles(<target> <style file>...), zk_add_icon_font(<target>), zk_add_switch_masks(<target>)
#       Embed style files, the icon font and the toggle switch's masks as resources (see below).
#
# The manifest (cmake/program.manifest.in) declares per-monitor DPI awareness v2, common controls v6,
# asInvoker and compatibility with Windows Vista to 10. The icon is kit/resources/zelkova.ico, or
# ZK_PROGRAM_ICON when set. Both compilers take the generated .rc: windres under mingw-w64, rc under MSVC.
#
# The same file serves the source tree and an installed package (ZelkovaConfig.cmake includes it):
# ZK_STYLES_DIR and ZK_RESOURCES_DIR say where the style files and the kit's resources are, and
# default to the tree's styles/ and kit/resources/.

include_guard(GLOBAL)

set(ZK_PROGRAM_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
if(NOT DEFINED ZK_STYLES_DIR)
  set(ZK_STYLES_DIR "${CMAKE_CURRENT_LIST_DIR}/../styles")
endif()
if(NOT DEFINED ZK_RESOURCES_DIR)
  set(ZK_RESOURCES_DIR "${CMAKE_CURRENT_LIST_DIR}/../kit/resources")
endif()
get_filename_component(ZK_STYLES_DIR "${ZK_STYLES_DIR}" ABSOLUTE)
get_filename_component(ZK_RESOURCES_DIR "${ZK_RESOURCES_DIR}" ABSOLUTE)
set(ZK_PROGRAM_ICON "${ZK_RESOURCES_DIR}/zelkova.ico" CACHE FILEPATH "Icon embedded into Zelkova executables")

# The Win32 libraries every Zelkova executable may call.
set(ZK_SYSTEM_LIBS gdi32 user32 gdiplus uxtheme dwmapi msimg32 comctl32 comdlg32 shell32 netapi32 shlwapi ole32)

function(zk_embed_manifest target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "zk_embed_manifest: no target named '${target}'")
  endif()
  get_target_property(already ${target} ZK_MANIFEST_EMBEDDED)
  if(already)
    return()
  endif()
  set_target_properties(${target} PROPERTIES ZK_MANIFEST_EMBEDDED TRUE)

  get_filename_component(icon "${ZK_PROGRAM_ICON}" ABSOLUTE)
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "zk_embed_manifest: icon not found: ${icon}")
  endif()

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/zk-resources/${target})
  set(ZK_MANIFEST_NAME ${target})
  set(ZK_MANIFEST_DESCRIPTION "Zelkova ${target}")
  configure_file(${ZK_PROGRAM_CMAKE_DIR}/program.manifest.in ${dir}/${target}.manifest @ONLY)

  set(ZK_RC_TARGET ${target})
  set(ZK_RC_ICON ${icon})
  set(ZK_RC_MANIFEST ${dir}/${target}.manifest)
  configure_file(${ZK_PROGRAM_CMAKE_DIR}/program.rc.in ${dir}/${target}.rc @ONLY)

  # The resource compiler's inputs are not #includes, so the dependency scanner cannot see them.
  set_source_files_properties(${dir}/${target}.rc TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${icon};${dir}/${target}.manifest")
  target_sources(${target} PRIVATE ${dir}/${target}.rc)

  if(MSVC)
    # The manifest comes from the resource script; the linker must not add its own.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
  target_link_libraries(${target} PRIVATE ${ZK_SYSTEM_LIBS})
endfunction()

function(zk_add_program)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;RC" "SOURCES;LIBS")
  if(NOT arg_NAME)
    message(FATAL_ERROR "zk_add_program: NAME is required")
  endif()
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "zk_add_program(${arg_NAME}): SOURCES is required")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zk_add_program(${arg_NAME}): unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()

  add_executable(${arg_NAME} WIN32 ${arg_SOURCES})
  if(arg_RC)
    target_sources(${arg_NAME} PRIVATE ${arg_RC})
  endif()

  # Programs start at int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int).
  if(MSVC)
    target_link_options(${arg_NAME} PRIVATE /ENTRY:wWinMainCRTStartup)
  else()
    target_link_options(${arg_NAME} PRIVATE -municode)
  endif()

  if(arg_LIBS)
    target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBS})
  endif()
  zk_embed_manifest(${arg_NAME})
endfunction()

# zk_add_styles(<target> <style file>...)
#   Embeds style files (styles/*.json) into a program as VCLSTYLE resources; the program registers
#   every VCLSTYLE resource it carries at start-up.
function(zk_add_styles target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/zk-resources/${target})
  set(rc "")
  set(index 1)
  foreach(style ${ARGN})
    get_filename_component(path "${style}" ABSOLUTE BASE_DIR ${ZK_STYLES_DIR})
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "zk_add_styles(${target}): no style file ${path}")
    endif()
    string(APPEND rc "ZKSTYLE${index} VCLSTYLE \"${path}\"\n")
    list(APPEND depends "${path}")
    math(EXPR index "${index} + 1")
  endforeach()
  file(CONFIGURE OUTPUT ${dir}/${target}-styles.rc CONTENT "${rc}" @ONLY)
  set_source_files_properties(${dir}/${target}-styles.rc TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${dir}/${target}-styles.rc)
endfunction()

# zk_add_icon_font(<target>)
#   Embeds the icon font (Font Awesome 4.7.0, SIL OFL 1.1) into a program as the RCDATA resource
#   FONTAWESOME, which the kit's icon-font buttons draw from. On Debian the font comes from the
#   package fonts-font-awesome (tools/setup installs it); elsewhere point ZK_FONTAWESOME_TTF at
#   fontawesome-webfont.ttf of release 4.7.0.
if(EXISTS "${ZK_RESOURCES_DIR}/fontawesome-webfont.ttf")
  set(zk_default_icon_font "${ZK_RESOURCES_DIR}/fontawesome-webfont.ttf") # an installed package's copy
else()
  set(zk_default_icon_font "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf")
endif()
set(ZK_FONTAWESOME_TTF "${zk_default_icon_font}"
    CACHE FILEPATH "Font Awesome 4.7.0 TrueType file embedded into programs with icon-font buttons")

function(zk_add_icon_font target)
  if(NOT EXISTS "${ZK_FONTAWESOME_TTF}")
    message(FATAL_ERROR "zk_add_icon_font(${target}): no icon font at '${ZK_FONTAWESOME_TTF}'. Install "
                        "fonts-font-awesome (tools/setup does) or set ZK_FONTAWESOME_TTF to Font Awesome "
                        "4.7.0's fontawesome-webfont.ttf.")
  endif()
  file(SIZE "${ZK_FONTAWESOME_TTF}" size)
  if(NOT size EQUAL 165548)
    message(WARNING "zk_add_icon_font(${target}): ${ZK_FONTAWESOME_TTF} has ${size} bytes; Font Awesome "
                    "4.7.0's has 165548, and the glyph indices assume that release.")
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/zk-resources/${target})
  file(CONFIGURE OUTPUT ${dir}/${target}-iconfont.rc
       CONTENT "FONTAWESOME RCDATA \"${ZK_FONTAWESOME_TTF}\"\n" @ONLY)
  set_source_files_properties(${dir}/${target}-iconfont.rc TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${ZK_FONTAWESOME_TTF}")
  target_sources(${target} PRIVATE ${dir}/${target}-iconfont.rc)
endfunction()

# zk_add_switch_masks(<target>)
#   Embeds the toggle switch's alpha masks (made by tools/make-switch-masks) into a program or test as
#   RCDATA resources SWITCH_FRAME_MASK_OFF, SWITCH_FRAME_MASK_ON and SWITCH_THUMB_MASK, each with
#   its _125, _150 and _200 variants. Without them the switch's own look draws no track or thumb.
function(zk_add_switch_masks target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/zk-resources/${target})
  set(masks ${ZK_RESOURCES_DIR})
  set(rc "")
  set(files "")
  foreach(name SWITCH_FRAME_MASK_OFF SWITCH_FRAME_MASK_ON SWITCH_THUMB_MASK)
    foreach(suffix "" _125 _150 _200)
      string(TOLOWER ${name}${suffix} file)
      string(APPEND rc "${name}${suffix} RCDATA \"${masks}/${file}.png\"\n")
      list(APPEND files ${masks}/${file}.png)
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${dir}/${target}-switchmasks.rc CONTENT "${rc}" @ONLY)
  set_source_files_properties(${dir}/${target}-switchmasks.rc TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${files}")
  target_sources(${target} PRIVATE ${dir}/${target}-switchmasks.rc)
endfunction()
