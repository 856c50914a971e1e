# zk_add_switch_masks(<target>)
#   Embeds the toggle switch's alpha masks (made by tools/make-switch-masks) into a program or test as
#   RCDATA resources SWITCH_FRAME_MASK_OFF, SWITCH_FRAME_MASK_ON and SWITCH_THUMB_MASK, each with
#   its _125, _150 and _200 variants. Without them the switch's own look draws no track or thumb.
function(zk_add_switch_masks target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/zk-resources/${target})
  set(masks ${PROJECT_SOURCE_DIR}/kit/resources)
  set(rc "")
  set(files "")
  foreach(name SWITCH_FRAME_MASK_OFF SWITCH_FRAME_MASK_ON SWITCH_THUMB_MASK)
    foreach(suffix "" _125 _150 _200)
      string(TOLOWER ${name}${suffix} file)
      string(APPEND rc "${name}${suffix} RCDATA \"${masks}/${file}.png\"\n")
      list(APPEND files ${masks}/${file}.png)
    endforeach()
  endforeach()
  file(WRITE ${dir}/${target}-switchmasks.rc "${rc}")
  set_source_files_properties(${dir}/${target}-switchmasks.rc TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${files}")
  target_sources(${target} PRIVATE ${dir}/${target}-switchmasks.rc)
endfunction()
