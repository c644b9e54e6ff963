#!/usr/bin/env bash
# Every include points down: platform/ includes nothing of the shell or the courses, and the
# shell nothing of the courses. (The build keeps widgets out of the course logic libraries.)
# Usage: check_includes.sh <source folder>
set -uo pipefail
cd "$1" || exit 1
failures=0
check() { # folder, forbidden include prefix
    local hits
    hits=$(grep -rn --include='*.h' --include='*.cpp' "#include \"$2" "$1" 2>/dev/null)
    if [ -n "$hits" ]; then
        echo "FAIL: $1/ includes $2:" >&2
        echo "$hits" >&2
        failures=$((failures + 1))
    fi
}
check platform shell/
check platform courses/
check shell courses/
[ "$failures" -eq 0 ] && echo "every include points down"
exit "$failures"
