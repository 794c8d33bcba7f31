# Shared by the install and package tests (sourced): their arguments and a temporary work folder outside the
# source and build trees, and a headless run of an installed program to the menu.
#
#     start_installed_test <build dir> <source dir> <application id>  # sets build_dir, source_dir, app_id, work
#     run_to_menu <program> <its resources folder> <label>
#
# runs the program from a folder of its own with XDG_DATA_DIRS on an empty folder, so that nothing but the
# program's own tree can supply resources, and fails unless it says it uses that folder, never names the source
# tree's resources, finds its fonts and ends its run in the menu.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_installed_test() {
    build_dir="$1"
    source_dir="$2"
    app_id="$3"
    work="$(mktemp -d "${TMPDIR:-/tmp}/vexa-installed.XXXXXX")"
    trap 'rm -rf "$work"' EXIT
    case "$work/" in
    "$build_dir"/* | "$source_dir"/*) fail "the work folder $work lies inside the build or the source tree" ;;
    esac
    mkdir -p "$work/run" "$work/no-data-dirs"
}

run_to_menu() {
    local program="$1" resources="$2" label="$3"
    local log="$work/$label.log"
    if ! (cd "$work/run" && env XDG_DATA_DIRS="$work/no-data-dirs" XDG_DATA_HOME="$work/home" \
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        "$program" --headless --frames 900 --seed 1 --data-dir "$work/data-$label") >"$log" 2>&1; then
        cat "$log" >&2
        fail "$label: the installed game did not run"
    fi
    grep -qxF "[info] [Paths] resources from $resources" "$log" || {
        grep -F "[Paths]" "$log" >&2 || true
        fail "$label: the game did not use $resources"
    }
    if grep -qF "$source_dir/assets" "$log"; then
        fail "$label: the game reached the source tree's resources"
    fi
    local fonts="\[Resources\] (Not found|Refused) 'Fonts/"
    if grep -qE "$fonts" "$log"; then
        grep -E "$fonts" "$log" | head -n 3 >&2
        fail "$label: the game did not find its fonts"
    fi
    grep -qE "^frames [0-9]+, fixed steps [0-9]+, state StateMenu$" "$log" || {
        tail -n 3 "$log" >&2
        fail "$label: the game did not reach the menu"
    }
    echo "$label: menu reached on $resources"
}
