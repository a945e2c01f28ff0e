#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and end-to-end tests, the
# unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers for a
# bounded time, programs built out of tree against the installed package, and a build of the
# library alone as shared libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc 2>/dev/null || echo 2)

./scripts/install-deps.sh

step() { printf '\n=== %s\n' "$*"; }

# The installed tavik module imports from the prefix's Python folder (lib/python3.11/dist-packages
# under CMake's default prefix /usr/local) through PYTHONPATH, and makes a widget.
python_module_runs() {
  local site
  site=$(dirname "$(find "$1" -name 'tavik.cpython-*.so' | head -n 1)")
  test -f "$site/tavik.pyi"
  PYTHONPATH="$site" QT_QPA_PLATFORM=offscreen /usr/bin/python3 -c "
from PyQt6.QtWidgets import QApplication
from tavik import SpinBox
app = QApplication([])
spin = SpinBox(decimals=3, value=1.5)
assert spin.text() == '1.500', spin.text()
print('tavik from', __import__('tavik').__file__)"
}

step "Build"
./scripts/build.sh build

step "Unit and end-to-end tests"
ctest --test-dir build --output-on-failure -j "$jobs"

step "Unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
./scripts/build.sh build-asan -DTAVIK_SANITIZE=ON -DTAVIK_BENCH=OFF -DTAVIK_E2E=OFF
# The random input test keeps its full 100,000 events for each of its 8 seeds here: about 12 s a
# seed with the sanitizers, run side by side.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  TAVIK_PROPERTY_CASES=100000 TAVIK_RANDOM_EVENTS=100000 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e

if [ -d tests/fuzz ]; then
  step "Fuzzers"
  # With Qt: the form reader's fuzzer builds real components (the others need none of it).
  CXX=clang++ ./scripts/build.sh build-fuzz -DTAVIK_FUZZ=ON -DTAVIK_TESTS=OFF -DTAVIK_BENCH=OFF -DTAVIK_E2E=OFF \
    -DTAVIK_PYTHON=OFF
  ./tests/fuzz/run-fuzzers.sh build-fuzz "${TAVIK_FUZZ_SECONDS:-60}"
fi

if [ -d examples/consumer ]; then
  step "Programs built against the installed package"
  rm -rf build/stage build-consumer build-embedded build-dialog build-quick
  cmake --install build --prefix "$root/build/stage" >/dev/null
  cmake -S examples/consumer -B build-consumer -DCMAKE_PREFIX_PATH="$root/build/stage" >/dev/null
  cmake --build build-consumer -j "$jobs"
  QT_QPA_PLATFORM=offscreen ./build-consumer/consumer
  QT_QPA_PLATFORM=offscreen ./build-consumer/consumer_spinbox
  # The same programs through the pkg-config files (the widget's in C++17), and the examples
  # against the package.
  pcdir=$(dirname "$(find build/stage -name tavik.pc)")
  # shellcheck disable=SC2046
  c++ examples/consumer/main.cpp -o build-consumer/consumer-pkg-config \
    $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs tavik)
  QT_QPA_PLATFORM=offscreen ./build-consumer/consumer-pkg-config
  # shellcheck disable=SC2046
  c++ -std=c++17 -fPIC examples/consumer/spinbox.cpp -o build-consumer/consumer_spinbox-pkg-config \
    $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs tavik-spinbox)
  QT_QPA_PLATFORM=offscreen ./build-consumer/consumer_spinbox-pkg-config
  cmake -S examples/embedded -B build-embedded -DCMAKE_PREFIX_PATH="$root/build/stage" >/dev/null
  cmake --build build-embedded -j "$jobs"
  cmake -S examples/dialog -B build-dialog -DCMAKE_PREFIX_PATH="$root/build/stage" >/dev/null
  cmake --build build-dialog -j "$jobs"
  # The Qt Quick example against the package and its installed QML module. Still running after a
  # few seconds: the module was loaded and the window made (a failed load ends the program at once).
  quick_runs() {
    local status=0
    QT_QPA_PLATFORM=offscreen timeout 5 "$1" || status=$?
    [ "$status" -eq 124 ]
  }
  cmake -S examples/quick -B build-quick -DCMAKE_PREFIX_PATH="$root/build/stage" >/dev/null
  cmake --build build-quick -j "$jobs"
  quick_runs ./build-quick/tavik_quick_example
  # The widget's translations come with the package, where the package names them: the dialog
  # built against it looks in the prefix's folder.
  grep -q "share/tavik/translations" build/stage/lib*/cmake/Tavik/TavikConfig.cmake
  grep -rq "TAVIK_TRANSLATIONS_DIR=.*$root/build/stage/share/tavik/translations" build-dialog/CMakeFiles
  test -f build/stage/share/tavik/translations/tavik_de.qm
  # The Python module in the prefix's Python folder, reached through PYTHONPATH, with its stub.
  python_module_runs "$root/build/stage"
  # A form that uses the widget, loaded through the installed Designer plugin.
  TAVIK_DESIGNER_PLUGIN_DIR="$(dirname "$(find "$root/build/stage" -name 'libtavik_spinbox_designer.so')")" \
    QT_QPA_PLATFORM=offscreen ./build/tests/qtwidget_designer_tests

  step "Shared libraries: the library alone, and the widget's programs against it"
  rm -rf build-shared build/stage-shared build-consumer-shared build-quick-shared
  ./scripts/build.sh build-shared -DBUILD_SHARED_LIBS=ON -DTAVIK_TESTS=OFF -DTAVIK_BENCH=OFF -DTAVIK_E2E=OFF
  cmake --install build-shared --prefix "$root/build/stage-shared" >/dev/null
  cmake -S examples/consumer -B build-consumer-shared -DCMAKE_PREFIX_PATH="$root/build/stage-shared" >/dev/null
  cmake --build build-consumer-shared -j "$jobs"
  QT_QPA_PLATFORM=offscreen ./build-consumer-shared/consumer_spinbox
  QT_QPA_PLATFORM=offscreen ./build-consumer-shared/consumer
  cmake -S examples/quick -B build-quick-shared -DCMAKE_PREFIX_PATH="$root/build/stage-shared" >/dev/null
  cmake --build build-quick-shared -j "$jobs"
  quick_runs ./build-quick-shared/tavik_quick_example
  python_module_runs "$root/build/stage-shared"
fi

step "All tests passed"
