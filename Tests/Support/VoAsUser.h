// Steps a test runs as an ordinary user, and the file metadata such steps check. Where the test
// runs as root (as CI does), VoAsUser runs the step in a child that becomes the unprivileged user
// 65534 (nobody, nogroup) for good; where it already runs as a user, in its own process. The step
// tells what came of it as text, since a child's test assertions would be lost.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

constexpr uid_t kVoOtherUser = 65534;
constexpr gid_t kVoOtherGroup = 65534;

// The user VoAsUser's steps run as, and that user's group.
inline uid_t VoUserId() { return geteuid() == 0 ? kVoOtherUser : geteuid(); }
inline gid_t VoUserGroup() { return geteuid() == 0 ? kVoOtherGroup : getegid(); }

inline std::string VoAsUser(const std::function<std::string()>& step) {
  if (geteuid() != 0) return step();
  int out[2];
  if (pipe(out) != 0) return std::string("no pipe: ") + strerror(errno);
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    const bool user = setgroups(0, nullptr) == 0 && setgid(kVoOtherGroup) == 0 && setuid(kVoOtherUser) == 0;
    const std::string said = user ? step() : std::string("could not become the user: ") + strerror(errno);
    const bool told = write(out[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
    _exit(told ? 0 : 1);
  }
  close(out[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) said.append(buffer, static_cast<size_t>(got));
    if (got < 0 && errno != EINTR) break;
  }
  close(out[0]);
  int status = -1;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (the user's step ended with status " + std::to_string(status) + ")";
  return said;
}

// The attribute's value; "<none>" where the file has none of the name.
inline std::string VoAttributeOf(const std::string& path, const char* name) {
  char value[4096];
  const ssize_t got = lgetxattr(path.c_str(), name, value, sizeof value);
  return got < 0 ? std::string("<none>") : std::string(value, static_cast<size_t>(got));
}

// An ACL naming a user in the form the kernel takes as system.posix_acl_access and
// system.posix_acl_default (version 2, then tag, permissions and id of each entry in order), with
// the permissions of the owner, the named user, the group, the mask and others.
inline std::string VoAclNaming(uint32_t namedUser, const uint16_t (&permissions)[5]) {
  struct Entry {
    uint16_t tag, permissions;
    uint32_t id;
  };
  constexpr uint32_t kNoId = 0xFFFFFFFF;
  const Entry entries[] = {{0x01, permissions[0], kNoId},
                           {0x02, permissions[1], namedUser},
                           {0x04, permissions[2], kNoId},
                           {0x10, permissions[3], kNoId},
                           {0x20, permissions[4], kNoId}};
  const uint32_t version = 2;
  std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
  bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return bytes;
}

// An access ACL: the owner rw, the named user rw, the group r, the mask rw (the file's group bits),
// others nothing. Set on a file of mode 0640, it reads 0660.
inline std::string VoAccessAcl(uint32_t namedUser) { return VoAclNaming(namedUser, {6, 6, 4, 6, 0}); }

// A folder's default ACL, what a file made there gets: the owner rwx, the named user rwx, the
// group r-x, the mask rwx, others r-x.
inline std::string VoDefaultAcl(uint32_t namedUser) { return VoAclNaming(namedUser, {7, 7, 5, 7, 5}); }

// Gives the file the attribute user.origin and an ACL naming user 4242; empty when done, else why
// not (a file system that keeps neither).
inline std::string VoGiveAttributes(const std::string& path) {
  const std::string acl = VoAccessAcl(4242);
  if (lsetxattr(path.c_str(), "user.origin", "camera 7", 8, 0) != 0 ||
      lsetxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    return std::string("no extended attributes here: ") + strerror(errno);
  return std::string();
}
