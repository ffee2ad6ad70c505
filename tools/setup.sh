# Shared by ./play and ./check, which run it from the project's root.

# Installs what packages.txt lists and the machine lacks. Without apt it can only print the list.
install_packages() {
    local package packages absent=() as_root=()
    mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Kelvara needs your system's equivalents of these Debian packages:" "${packages[@]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || absent+=("$package")
    done
    ((${#absent[@]})) || return 0
    echo "Installing ${absent[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${absent[@]}" >&2
}
