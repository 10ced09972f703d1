#include "compounds/component_file.h"

#include <cctype>
#include <climits>
#include <cstdio>

#include "compounds/regular_file.h"

namespace compounds {
namespace {

int digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Converts one integer the way scanf's %i does (leading white space skipped,
// optional sign, base from the prefix), saturating at the int range. The first
// character that cannot continue the number is left in the stream. Returns
// false when no digit was converted.
bool read_integer(std::FILE* file, int* out) {
  int c;
  do c = std::getc(file); while (c != EOF && std::isspace(c));
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::getc(file);
  }
  int base = 10;
  bool converted = false;
  if (c == '0') {
    converted = true;  // "0" alone is a number
    c = std::getc(file);
    if (c == 'x' || c == 'X') {
      base = 16;
      c = std::getc(file);
    } else {
      base = 8;
    }
  }
  long long magnitude = 0;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  while (c != EOF && digit_value(c) < base) {
    converted = true;
    magnitude = magnitude * base + digit_value(c);
    if (magnitude > limit) magnitude = limit;
    c = std::getc(file);
  }
  if (c != EOF) std::ungetc(c, file);
  if (!converted) return false;
  *out = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

}  // namespace

ComponentList read_component_file(const char* file_name) {
  ComponentList list{};
  if (std::FILE* file = open_regular_file(file_name)) {
    for (int& id : list.ids) {
      // One pair: skip a label token, then convert the ID.
      if (std::fscanf(file, "%*s") == EOF) break;
      read_integer(file, &id);
    }
    std::fclose(file);
  }
  list.count = frame::kMaxComponents;
  for (int i = 0; i < frame::kMaxComponents; ++i) {
    if (list.ids[i] == 0) {
      list.count = i;
      break;
    }
  }
  return list;
}

MixtureComponents load_components(const char* file_name) {
  const ComponentList list = read_component_file(file_name);
  MixtureComponents components{{list.count, 0}, {}};
  for (int i = 0; i < list.count; ++i) {
    components.rows[i] = find_compound(list.ids[i]);
    if (components.rows[i] == nullptr &&
        components.instance.unknown_compound_id == 0) {
      components.instance.unknown_compound_id = list.ids[i];
    }
  }
  return components;
}

}  // namespace compounds
