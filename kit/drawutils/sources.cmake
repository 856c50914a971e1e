set(ZK_DRAWUTILS_SOURCES
  drawutils/stylecolors.cpp
  drawutils/systemchecks.cpp
  drawutils/parentbackground.cpp
  drawutils/stackblur.cpp)
