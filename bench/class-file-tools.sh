# Sourced by the class-file benchmark scripts: finds mivo-cli, the file
# maker and the generated 1,000-student SQL in the build folder $1 (default
# build), and makes a temporary work folder that is removed on exit.
build=${1:-build}
cli=$build/src/cli/mivo-cli
mkfile=$build/examples/mivo-mkfile
sql=$build/bench/class-1000.sql
for f in "$cli" "$mkfile" "$sql"; do
  if [ ! -e "$f" ]; then
    echo "Fehlt: $f (mit den Benchmarks bauen: cmake --build $build)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
