#pragma once
// Whether the teacher's changes are allowed now (the teacher password): the
// Lernstand and class list windows ask it before each change.
namespace zw {

class Aenderungsrecht {
 public:
  virtual ~Aenderungsrecht() = default;
  virtual bool aendernErlaubt() const = 0;
};

}  // namespace zw
