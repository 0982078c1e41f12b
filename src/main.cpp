#include "components.h"

int main() {
    RegisterAllComponents();
}
