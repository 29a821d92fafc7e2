#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
cd build
# Every test runs once: a failure fails the run. A long log is shown cut
# in its middle, so the failed rows of every program are said again last.
if ! ctest --output-on-failure -j"$(nproc)" "$@"; then
    echo "Failed rows of every program, again:"
    awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 } /^FAIL!/ { print name ": " substr($0, 1, 700); getline; print "    " substr($0, 1, 300) }' \
        Testing/Temporary/LastTest.log || true
    exit 1
fi
cd ..
# The readers of outside documents are fuzzed for a bounded time (about a
# minute in all, build included); a crash fails the run.
bash scripts/fuzz.sh
