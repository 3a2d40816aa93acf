#pragma once
class Model;

namespace commands {

// "0": asks, and on Yes clears every rank mark and what depends on it.
bool ClearAllRankMarks(Model& m);

}  // namespace commands
