#ifndef CONTACTCOLUMNS_H
#define CONTACTCOLUMNS_H

// The characters the contact tables (member, employee, supplier, agent) keep
// in the columns they share; the forms refuse longer texts.
namespace ContactColumns {
constexpr int CodeLength = 20;
constexpr int NameLength = 200;
constexpr int AddressLength = 500;
constexpr int PhoneLength = 20;
constexpr int EmailLength = 255;
constexpr int AccountNumberLength = 20;
constexpr int AccountHolderLength = 200;
constexpr int NotesLength = 500;
} // namespace ContactColumns

#endif
