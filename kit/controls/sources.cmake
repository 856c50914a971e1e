set(ZK_CONTROLS_SOURCES
  controls/customcontrol.cpp)
