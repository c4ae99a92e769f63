# What the scripts share. Sourcing it sets $root to the checkout.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local wanted installed missing as_root=()
    wanted=$(awk -v sections=" $* " '/^\[/ { on = index(sections, " " substr($1, 2, length($1) - 2) " "); next }
                                     on && !/^#/ { for (i = 1; i <= NF; i++) print $i }' "$root/scripts/packages.txt")
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see scripts/packages.txt for what to install by hand." >&2
        return
    fi
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -vxFf <(echo "$installed") <<<"$wanted")
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

configure() {
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
}

# build PRESET [TARGET]
build() {
    configure "$1"
    cmake --build "$root/build/$1" --target "${2:-all}"
}

# list_sources [PATH...]: the C++ files under those paths, or under src, tests and benchmarks.
list_sources() {
    (($# > 0)) || set -- src tests benchmarks
    find "$@" -name '*.cpp' -o -name '*.h' | sort
}
