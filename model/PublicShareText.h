#pragma once
// The text of a public-share cell, as the smart-reduction window and the share
// grid show it: the share as imported, "  0" without a full distribution; one
// character gets two blanks in front.

#include <QString>

class Model;

QString PublicShareLabelText(const Model& m, int leg, int h);
