# shellcheck shell=bash
# What the browser test and the browser bench share: Chromium, and Playwright's packages.
# Expects $root to name the repository.

# Prints the path of Chromium, or says how to get it and fails.
chromium_path() {
    command -v chromium || command -v chromium-browser || {
        echo "There is no chromium on PATH: install Debian's chromium package." >&2
        return 1
    }
}

# Installs the packages of tests/web's lock file outside the clone, once for each version of it,
# and prints the folder that holds them.
playwright_modules() {
    local here=$root/tests/web key modules
    key=$(sha256sum "$here/package-lock.json" | cut -c1-16)
    modules=${XDG_CACHE_HOME:-$HOME/.cache}/tessaroon/npm-$key
    if [[ ! -d $modules/node_modules/playwright-core ]]; then
        rm -rf "$modules.new" && mkdir -p "$modules.new"
        cp "$here/package.json" "$here/package-lock.json" "$modules.new/"
        (cd "$modules.new" && npm ci --ignore-scripts --no-audit --no-fund >&2)
        rm -rf "$modules" && mv "$modules.new" "$modules"
    fi
    echo "$modules/node_modules"
}
