# The flags of each build folder, read by every command that configures it (scripts/run.sh and
# scripts/test.sh share build/), so that a folder's flags never depend on which command ran first
# and neither command reconfigures the other's build.
# shellcheck disable=SC2034
plain_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_SANITIZE=OFF -DKV_BUILD_BENCH=ON -DKV_WERROR=ON)
asan_flags=(-DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF -DKV_WERROR=ON)
