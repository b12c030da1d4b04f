// mivra-diff as a client of git and of patch: git diff --ext-diff through
// mivra-diff-git, applied with git apply to a clean checkout of the older
// commit, must give the newer commit's tree; mivra-diff -ruN over two
// trees, applied with patch -p1 to the first, must give the second.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/CommandRunner.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace mivra_test;

// git with nothing of the machine's or the user's configuration: a HOME of
// its own, no system or global file, and an identity for the commits.
std::string private_git(const TempDir& dir) {
  return "cd " + quoted(dir.path()) + " && export HOME=" + quoted(dir.path()) +
         " GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null GIT_AUTHOR_NAME=Tester"
         " GIT_AUTHOR_EMAIL=tester@mivra.invalid GIT_COMMITTER_NAME=Tester"
         " GIT_COMMITTER_EMAIL=tester@mivra.invalid LC_ALL=C TZ=UTC0 && ";
}

// Two commits with each kind of change: modified, added (empty too),
// deleted, renamed with an edit, made executable, binary changed and added,
// a symbolic link pointed elsewhere, and names with a space, a tab and a
// byte above 0x7F. The changes are none
// that the engine passes over (case, blank lines), so the trees must come
// out the same byte for byte.
const char kHistory[] = R"sh(
git init -q -b main repo && cd repo
printf 'one\ntwo\nthree\nfour\nfive\nsix\n' > modified.txt
printf 'gone\nfor\ngood\n' > deleted.txt
printf 'line 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\n' > renamed.txt
printf 'echo hi\n' > tool.sh
printf 'bin\0ary\001' > image.bin
printf 'kept\n' > kept.txt
ln -s kept.txt link
mkdir -p deep/er
printf 'alpha\nbeta\ngamma\ndelta\nepsilon\n' > 'deep/er/with space.txt'
printf 'x\ny\nz\nw\nv\n' > "$(printf 'tab\there \303\251.txt')"
git add -A && git commit -qm first
printf 'one\nTWO 2\nthree\nfour\nfive\nsix\nseven\n' > modified.txt
git rm -q deleted.txt
git mv renamed.txt moved.txt && printf 'line 10\n' >> moved.txt
chmod +x tool.sh
printf 'bin\0ary\002' > image.bin
printf 'new\0bin' > added.bin
printf 'brand\nnew\n' > added.txt
: > empty.txt
ln -sfn moved.txt link
printf 'alpha\nbeta\nGAMMA 3\ndelta\nepsilon\n' > 'deep/er/with space.txt'
printf 'x\nchanged\nz\nw\nv\n' > "$(printf 'tab\there \303\251.txt')"
git add -A && git commit -qm second
)sh";

TEST(GitClient, ExtDiffOutputRebuildsTheNewTreeWithGitApply) {
  TempDir dir;
  const std::string git = private_git(dir);
  const CommandResult history = run_command(git + kHistory);
  ASSERT_EQ(history.status, 0) << history.err;
  const std::string driver = quoted(std::string(MIVRA_DIFF_GIT_PATH));
  // Both ways git is told of an external diff.
  const struct {
    const char* name;
    std::string command;
  } ways[] = {
      {"GIT_EXTERNAL_DIFF", "GIT_EXTERNAL_DIFF=" + driver + " git -C repo diff --ext-diff HEAD~1 HEAD"},
      {"diff.external", "git -C repo -c diff.external=" + driver + " diff --ext-diff HEAD~1 HEAD"},
  };
  for (const auto& way : ways) {
    const CommandResult made = run_command(git + way.command + " > out.diff");
    ASSERT_EQ(made.status, 0) << way.name << ": " << made.err;
    const CommandResult patch = run_command(git + "cat out.diff");
    // Full index lines are the driver's, not git's own abbreviated ones.
    EXPECT_NE(patch.out.find("\nindex "), std::string::npos) << patch.out;
    EXPECT_NE(patch.out.find("Binary files a/image.bin and b/image.bin differ\n"), std::string::npos) << patch.out;
    EXPECT_NE(patch.out.find("rename from renamed.txt\nrename to moved.txt\n"), std::string::npos) << patch.out;
    EXPECT_NE(patch.out.find("\"a/tab\\there \\303\\251.txt\""), std::string::npos) << patch.out;
    const CommandResult applied = run_command(git +
                                              "rm -rf clone && git clone -q repo clone && cd clone && "
                                              "git checkout -q HEAD~1 && git apply --index ../out.diff && "
                                              "test \"$(git write-tree)\" = \"$(git -C ../repo rev-parse 'HEAD^{tree}')\"");
    EXPECT_EQ(applied.status, 0) << way.name << ": " << applied.out << applied.err << patch.out;
  }
}

TEST(GitClient, DriverPassesOverWhatTheEngineFindsTheSame) {
  TempDir dir;
  const std::string git = private_git(dir);
  ASSERT_EQ(run_command(git + "git init -q -b main repo && cd repo && printf 'Same\\n' > f && git add f && "
                              "git commit -qm one && printf 'same\\n' > f && git commit -qam two")
                .status,
            0);
  const CommandResult made = run_command(git + "GIT_EXTERNAL_DIFF=" + quoted(MIVRA_DIFF_GIT_PATH) +
                                         " git -C repo diff --ext-diff HEAD~1 HEAD");
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "");
}

// Trees with files added and removed in folders of their own, changed in
// place, and left alone.
const char kTrees[] = R"sh(
mkdir -p old/src/lib old/gone-dir new/src/lib new/docs/added
printf 'int main() {\n  return 0;\n}\n' > old/src/main.c
printf 'int main() {\n  puts("hi");\n  return 0;\n}\n' > new/src/main.c
printf 'a\nb\nc\nd\ne\n' > old/src/lib/util.c
printf 'a\nB1\nc\nd\ne\nf\n' > new/src/lib/util.c
printf 'unchanged\n' > old/README; cp old/README new/README
printf 'old only\n' > old/gone-dir/file
printf 'new only\n' > new/docs/added/file
printf 'no final line feed' > old/open; printf 'no final line feed, changed' > new/open
printf 'was\nhere\n' > old/removed.txt
)sh";

TEST(PatchClient, RecursiveNewFileOutputRebuildsTheSecondTreeWithPatch) {
  TempDir dir;
  const std::string in_dir = "cd " + quoted(dir.path()) + " && ";
  ASSERT_EQ(run_command(in_dir + kTrees).status, 0);
  const CommandResult made = run_command(in_dir + mivra_diff({"-ruN", "old", "new"}) + " > out.diff");
  EXPECT_EQ(made.status, 1) << made.err;
  EXPECT_EQ(made.err, "");
  const CommandResult patched =
      run_command(in_dir + "cp -r old work && cd work && patch -p1 --batch --quiet < ../out.diff");
  EXPECT_EQ(patched.status, 0) << patched.out << patched.err;
  // GNU diff has the last word on whether the trees are the same (patch
  // takes away the folder that a removal leaves empty).
  const CommandResult compared = run_command(in_dir + "diff -r work new");
  EXPECT_EQ(compared.out, "");
  EXPECT_EQ(compared.status, 0);
}

}  // namespace
