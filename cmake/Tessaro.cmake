# Shared helpers for tests, benchmarks and fuzz targets.

set(TESSARO_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "TESSARO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "TESSARO_BINARY_DIR=${CMAKE_BINARY_DIR}"
  # An update check started by a test never leaves loopback (port 9 refuses).
  "TESSARO_UPDATE_SERVERS=https://127.0.0.1:9"
  # So does a cloud that a test's printpanel starts.
  "TESSARO_PLIMM_URL=https://127.0.0.1:9"
  "TESSARO_POLAR_URL=https://127.0.0.1:9")
if(CMAKE_CROSSCOMPILING_EMULATOR AND CMAKE_SYSROOT)
  # Target programs that a test starts run through the kernel's binfmt entry
  # for qemu (scripts/cross/qemu-binfmt.sh); qemu takes the sysroot from here.
  list(APPEND TESSARO_TEST_ENV "QEMU_LD_PREFIX=${CMAKE_SYSROOT}" "TESSARO_QEMU_USER=1")
endif()

# tessaro_add_test(NAME SOURCES a.cpp ... LIBS lib ... [TIMEOUT s] [LABELS l ...] [ENV K=V ...])
# One GoogleTest (or QTest) executable, registered as one CTest test.
function(tessaro_add_test name)
  cmake_parse_arguments(T "NO_GTEST_MAIN" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_NO_GTEST_MAIN)
    target_link_libraries(${name} PRIVATE ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # The test's waits for what it expects take their limit from its own
  # (tests/support/testlimit.h).
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${TESSARO_TEST_ENV};TESSARO_TEST_TIMEOUT=${T_TIMEOUT};${T_ENV}"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# tessaro_add_fuzzer(NAME SOURCES a.cpp ... LIBS lib ... [SECONDS s] [MAX_LEN bytes])
# A libFuzzer target, and a short CTest run of it labelled "fuzz", seeded from
# corpus/NAME in the target's source folder. MAX_LEN raises libFuzzer's input
# limit (4096 bytes) for a parser whose own limits lie past it.
function(tessaro_add_fuzzer name)
  cmake_parse_arguments(F "" "SECONDS;MAX_LEN" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  if(NOT F_SECONDS)
    set(F_SECONDS 20)
  endif()
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}.corpus)
  file(MAKE_DIRECTORY ${corpus})
  # Real inputs kept in the tree (corpus/NAME beside the target) seed every
  # run; what the fuzzer finds goes to the build's own corpus.
  set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  if(NOT IS_DIRECTORY ${seeds})
    message(FATAL_ERROR "fuzz target ${name} has no seed corpus in ${seeds}")
  endif()
  set(options -max_total_time=${F_SECONDS} -rss_limit_mb=2048)
  if(F_MAX_LEN)
    list(APPEND options -max_len=${F_MAX_LEN})
  endif()
  add_test(NAME ${name} COMMAND ${name} ${options} ${corpus} ${seeds})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600
    ENVIRONMENT "${TESSARO_TEST_ENV}")
endfunction()
