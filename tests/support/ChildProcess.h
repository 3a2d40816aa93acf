#pragma once
// Running a test case in a child process, so that a write-size limit stays
// there and a case that hangs is ended by an alarm instead of hanging the
// tests; and the bytes of a folder's files, to see that a failed write left
// them as they were.

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <string>

// Runs `body` in a child process that an alarm ends after `seconds`; the
// child's exit code ("exit 0"), or a text saying how it ended otherwise.
std::string runInChild(const std::function<int()>& body, unsigned seconds = 10);

// Makes every later write of this process past `bytes` fail (EFBIG), as on a
// full disk; for a child of runInChild. False when the limit cannot be set.
bool limitFileSize(long bytes);

// Every file of `folder` (ending in '/') with its bytes.
std::map<QString, QByteArray> folderBytes(const QString& folder);
