#pragma once

#include "pack/check/Notes.h"
#include "pack/source/Content.h"

namespace pembrin::pack {

/// Everything in which the episodes' ledgers (`<code>-ledger`, beside each story page) and the compiled clips fall
/// short, each as "content/file:line: what is wrong": a fail without its row or a row without its fail, a row that
/// lacks a field or names an unknown kind, a kind that more of an episode's fails share than it may, a text that
/// closes two fails of the collection, and a text of ours taken off before it can be read.
std::vector<std::string> CheckLedger(const Content& content, const std::map<std::string, ClipNotes>& clips);

/// The same for a content folder, whose every package it compiles.
std::vector<std::string> CheckLedger(const std::filesystem::path& content, const std::filesystem::path& sounds);

}  // namespace pembrin::pack
