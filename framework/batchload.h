#ifndef BATCHLOAD_H
#define BATCHLOAD_H

class HYXDataMapper;

// While one lives on the calling thread, the rows a mapper loads leave out
// the parts the mapper reads for a whole list at once after its rows (the
// lines of every order or sale of a list in one statement), so that a list
// reads in a fixed number of statements whatever its length.
class BatchLoad
{
public:
    explicit BatchLoad(const HYXDataMapper *mapper);
    ~BatchLoad();
    BatchLoad(const BatchLoad &) = delete;
    BatchLoad &operator=(const BatchLoad &) = delete;

    // Whether the mapper's rows are being loaded for a whole list.
    static bool active(const HYXDataMapper *mapper);

private:
    const HYXDataMapper *m_previous;
};

#endif
