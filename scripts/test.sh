#!/usr/bin/env bash
# Sets up what is missing, then in this order: the format check; a normal
# build and its headless, Qt and end-to-end suites; a build under
# AddressSanitizer and UndefinedBehaviorSanitizer and its headless and Qt
# suites; last the end-to-end suite under the sanitizers with the
# accessibility bus on.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
jobs="$(nproc)"

echo "== format"
bash scripts/format.sh --check

echo "== release build and tests"
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== end-to-end under the sanitizers, accessibility bus on"
# A private session bus, on which the accessibility bus starts when the
# programs ask for it. Run as root where the open-file limit cannot be
# raised (a container), its daemon says so as it starts; a session of one
# test at a time needs no more files, so that line is left out.
dbus-run-session -- ctest --preset asan-e2e 2> >(grep -v 'Failed to set fd limit' >&2)
