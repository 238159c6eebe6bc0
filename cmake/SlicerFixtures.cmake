# Real slicer G-code, made once per build tree: ring.gcode (0.2 mm layers) and
# ring-fine.gcode (0.05 mm layers, over 100,000 lines) in ${TESSARO_FIXTURE_DIR}.
set(TESSARO_FIXTURE_DIR ${CMAKE_BINARY_DIR}/fixtures)
if(NOT TARGET slicer_fixtures)
  file(MAKE_DIRECTORY ${TESSARO_FIXTURE_DIR})
  add_custom_command(OUTPUT ${TESSARO_FIXTURE_DIR}/ring.gcode
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/fixtures/make_slicer_gcode.py ${TESSARO_FIXTURE_DIR}/ring.gcode 0.2
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/make_slicer_gcode.py)
  add_custom_command(OUTPUT ${TESSARO_FIXTURE_DIR}/ring-fine.gcode
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/fixtures/make_slicer_gcode.py ${TESSARO_FIXTURE_DIR}/ring-fine.gcode 0.05
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/make_slicer_gcode.py)
  add_custom_target(slicer_fixtures ALL DEPENDS ${TESSARO_FIXTURE_DIR}/ring.gcode ${TESSARO_FIXTURE_DIR}/ring-fine.gcode)
endif()
