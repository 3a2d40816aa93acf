#pragma once
// Fuzz targets: one plain function for every reader of outside input. Each
// takes raw bytes, runs the reader as the program does, and checks what the
// reader promises (ranges, round trips); a broken promise aborts, which the
// fuzzer reports as a finding. libFuzzer's driver (FuzzMain.cpp, built by
// scripts/fuzz.sh) and the replay test (tests/fuzz_replay) call the same
// functions, so an input that once crashed keeps being tried by every test run.

#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
    const char* name;  // as in fuzz/targets.txt
    Entry entry;
};

// Every target, in the order of fuzz/targets.txt.
std::span<const Target> targets();
// nullptr when no target has that name.
Entry entryNamed(const char* name);

int pastedPage(const uint8_t* data, size_t size);     // the pasted game page, read and committed
int shareOdds(const uint8_t* data, size_t size);      // one share or odds text of the page
int pointsFile(const uint8_t* data, size_t size);     // "*.str", as the point window and the start list read it
int ownOrder(const uint8_t* data, size_t size);       // "*.odg"
int startruta(const uint8_t* data, size_t size);      // "Startruta.txt"
int ferginst(const uint8_t* data, size_t size);       // "ferginst.txt"
int grafinst(const uint8_t* data, size_t size);       // "grafinstV75.frg"
int listOffsets(const uint8_t* data, size_t size);    // "lsh.txt"
int cp1252(const uint8_t* data, size_t size);         // the Windows-1252 reader and writer
int versionNotice(const uint8_t* data, size_t size);  // content type line, then the notice's body
int systemFile(const uint8_t* data, size_t size);     // "*.V75", read, checked and loaded
int paperCouponSettings(const uint8_t* data, size_t size);  // "ninstV75.kup"
int printSettings(const uint8_t* data, size_t size);  // "ninst.pap"
int ownText(const uint8_t* data, size_t size);        // "inst1.mmo", a NUL byte, then "inst2.mmo"
int ledger(const uint8_t* data, size_t size);         // "*.eko", fetched and saved again
int comment(const uint8_t* data, size_t size);        // "*.kom", and the same bytes as "inst.kmo"
int textReport(const uint8_t* data, size_t size);     // the text window's "*.txt"
int addresses(const uint8_t* data, size_t size);      // the first line of the data folder's address files

}  // namespace fuzz
