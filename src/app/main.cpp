#include <cstdio>

int main() {
    std::puts("couchfest");
    return 0;
}
