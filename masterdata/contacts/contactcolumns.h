#ifndef CONTACTCOLUMNS_H
#define CONTACTCOLUMNS_H

class HYXMetaDataMap;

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

// Maps the columns every contact table has: kode, nama, alamat, telp and
// email, the e-mail not null where it is required.
void map(HYXMetaDataMap *map, bool emailRequired);
} // namespace ContactColumns

#endif
