# shellcheck shell=bash
# Set-up shared by ./play and ./test. Expects $root to name the repository.

# install_packages [LIST] installs whatever the list (packages.txt unless given) names and the
# machine lacks.
install_packages() {
    local list=${1:-$root/packages.txt} wanted installed missing=() package sudo=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$list")
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see ${list##*/} for what the build needs." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        [[ $'\n'$installed$'\n' == *$'\n'"$package installed"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    # A build folder is tied to its path, so a clone that was moved is configured afresh.
    if [[ ! -f $folder/build.ninja ]] ||
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt"; then
        echo "The first build takes several minutes." >&2
        cmake --fresh -S "$root" -B "$folder" -G Ninja "$@" >&2
    fi
    cmake --build "$folder" --target "$target" 2>&1 |
        sed -u '/Re-checking globbed directories/d; /^ninja: no work to do/d' >&2
}

# build_web FOLDER [TARGET]: builds the browser version, its libraries first, into FOLDER; the site
# is FOLDER/site, and the target `all` adds the unit tests. See docs/web.md.
build_web() {
    local folder=$1 target=${2:-site} prefix
    prefix=$("$root/tools/web/dependencies")
    # emscripten's own cache is Debian's and stays as it is; its optimiser needs Debian's modules.
    export EM_FROZEN_CACHE=1 NODE_PATH=/usr/share/nodejs
    if [[ ! -f $folder/build.ninja ]] ||
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt" ||
        ! grep -qxF "TESSAROON_WEB_PREFIX:PATH=$prefix" "$folder/CMakeCache.txt"; then
        echo "The first build for the browser takes several minutes." >&2
        emcmake cmake --fresh -S "$root" -B "$folder" -G Ninja -DTESSAROON_WEB_PREFIX="$prefix" >&2
    fi
    cmake --build "$folder" --target "$target" 2>&1 |
        sed -u '/Re-checking globbed directories/d; /^ninja: no work to do/d' >&2
}
