# shellcheck shell=bash
# Helpers for the scripts that try Mivra in a minimal Debian 12 root made
# with debootstrap (scripts/package-check, scripts/fresh-check). Sourced, not
# run; every function takes the root's path as its first argument.
#
# The mount rules: nothing of the machine is bound into a root. It gets its
# own /proc, a read-only /sys, and a /dev of its own on a tmpfs, with only the
# device files a Debian system needs, a private devpts instance and a tmpfs
# for /dev/shm. Before a root is deleted, whatever a run left running in it is
# stopped (by process id: only processes whose root directory is that root),
# everything below it is unmounted, and findmnt must show nothing left.

chroot_require_root() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "$1 makes a Debian root with debootstrap and chroot: run it as root" >&2
    exit 1
  fi
}

# The default mirror, or MIVRA_MIRROR.
chroot_mirror() {
  echo "${MIVRA_MIRROR:-http://deb.debian.org/debian}"
}

# The mount points below ROOT (and ROOT itself, if it is one), one a line.
chroot_mounts_below() {
  findmnt -rn -o TARGET | grep -E "^$1(/|$)" || true
}

# The ids of the processes whose root directory is ROOT: those a run started
# there. Nothing outside the root can be in the list.
chroot_processes() {
  local dir pid root
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    root=$(readlink "$dir/root" 2>/dev/null) || continue
    [[ "$root" == "$1" ]] && echo "$pid"
  done
  return 0
}

# Prints each process still running in ROOT (id and command line).
chroot_show_processes() {
  local pid
  for pid in $(chroot_processes "$1"); do
    printf '  %s %s\n' "$pid" "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
}

# Stops the processes still running in ROOT: TERM, up to 5 s, then KILL.
chroot_stop_processes() {
  local pids
  pids=$(chroot_processes "$1")
  [[ -z "$pids" ]] && return 0
  # shellcheck disable=SC2086 # one id a word
  kill -TERM $pids 2>/dev/null || true
  for _ in $(seq 50); do
    pids=$(chroot_processes "$1")
    [[ -z "$pids" ]] && return 0
    sleep 0.1
  done
  # shellcheck disable=SC2086
  kill -KILL $pids 2>/dev/null || true
  sleep 0.5
}

# Unmounts everything below ROOT, deepest first so that a mount inside
# another goes before it. Fails, naming them, if findmnt still shows mounts.
chroot_unmount_all() {
  local m
  for m in $(chroot_mounts_below "$1" | sort -r); do
    umount "$m" 2>/dev/null || umount --lazy "$m" || true
  done
  if [[ -n "$(chroot_mounts_below "$1")" ]]; then
    echo "still mounted below $1:" >&2
    chroot_mounts_below "$1" >&2
    return 1
  fi
}

# Makes ROOT a Debian 12 minbase root; the rest of the arguments go to
# debootstrap (--include=git, --unpack-tarball=FILE). Its output goes to LOG,
# whose end is shown when it fails.
chroot_debootstrap() {
  local target=$1 mirror=$2 log=$3
  shift 3
  if ! debootstrap --variant=minbase "$@" bookworm "$target" "$mirror" >"$log" 2>&1; then
    tail -20 "$log" >&2
    return 1
  fi
  cp /etc/resolv.conf "$target/etc/resolv.conf"
}

# Mounts /proc, a read-only /sys and a /dev of the root's own.
chroot_mount() {
  local target=$1
  mount -t proc proc "$target/proc"
  mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$target/sys"
  mount -t tmpfs -o mode=0755,nosuid,size=1m tmpfs "$target/dev"
  # The device files that debootstrap makes, as new nodes, not the machine's.
  local node name
  for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<<"$node"
    mknod -m 0666 "$target/dev/$name" c "$major" "$minor"
  done
  mkdir "$target/dev/pts" "$target/dev/shm"
  # A private instance of devpts: its ptmx serves this root alone.
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$target/dev/pts"
  ln -s pts/ptmx "$target/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$target/dev/shm"
  ln -s /proc/self/fd "$target/dev/fd"
  ln -s /proc/self/fd/0 "$target/dev/stdin"
  ln -s /proc/self/fd/1 "$target/dev/stdout"
  ln -s /proc/self/fd/2 "$target/dev/stderr"
}

# Runs a command in ROOT as root, with a clean environment.
chroot_run() {
  local target=$1
  shift
  chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    USER=root LOGNAME=root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# Runs a command in ROOT as USER, in the user's home, with the environment a
# login would give it.
chroot_run_as() {
  local target=$1 user=$2
  shift 2
  local home
  home=$(chroot "$target" getent passwd "$user" | cut -d: -f6)
  chroot --userspec="$user:$user" "$target" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin \
    HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
    sh -c 'cd "$HOME" && exec "$@"' sh "$@"
}
