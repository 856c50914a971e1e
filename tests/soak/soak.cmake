# Soak: every kit control made, used, scaled and destroyed many times, and many style switches;
# GDI objects and windows counted before and after. The 200 cycles take about 100 s here.
zk_add_test_suite(kitsoak_tests TIMEOUT 600 soak/kitsoak_test.cpp)
zk_add_styles(kitsoak_tests sky.json tablet-dark.json windows10-dark.json windows10-slategray.json)
zk_add_icon_font(kitsoak_tests)
zk_add_switch_masks(kitsoak_tests)
