# Sourced by test.sh and run.sh: installs the Debian packages the build needs.
PE_PACKAGES=(cmake g++ make ninja-build pkg-config ccache qtbase5-dev qttools5-dev-tools
             libhidapi-dev xvfb xauth fonts-noto-core libbenchmark-dev xdotool)

pe_ensure_packages() {
    local missing=()
    for p in "${PE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

pe_launcher_args() {
    if command -v ccache >/dev/null 2>&1; then
        echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
    fi
}
