set(ZK_GPUTILS_SOURCES
  gputils/gputils.cpp)
