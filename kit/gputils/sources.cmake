set(ZK_GPUTILS_SOURCES
  gputils/gputils.cpp
  gputils/glyphs.cpp
  gputils/glyphshapes.cpp)
